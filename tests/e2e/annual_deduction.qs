# The deduction table of the annual income statement, row by row with both items, in the tax edition.
# The journal holds a taxed sale of 1,284,567 and a gross expense of 50,000, so each standard rate
# registered through the menu gives line 43 a value of the table: rate 0 gives 1,234,567, 83.509571
# gives 650,000, 133.557636 gives 500,000, 756.378 gives 100,000, 888.128462 gives 80,000, 2469.134
# gives 0 and 300000000 gives -50,000. The statements menu reloads the layout each time, which empties
# lines 44 and 45; the list keeps its choice, and every computation applies it again to the new line 43.
click Form1.Option2
click Form1.Command1
click Form18.Command2
echo -- before any computation: choosing a deduction fails and writes nothing
click Form19.Command6
click Form29.Command1
select Form30.List1 650,000
show messages
expect Form30.MSFlexGrid1(44,3) 
expect Form30.MSFlexGrid1(45,3) 
click Form30.Command2
click Form31.Command2
echo -- standard rate 0
type Form19.Text1 0
click Form19.Command2
click Form19.Command6
click Form29.Command1
click Form30.Command1
show Form30.MSFlexGrid1(43,3)
echo computed again with the chosen item:
show Form30.MSFlexGrid1(44,3)
show Form30.MSFlexGrid1(45,3)
select Form30.List1 650,000
echo 650,000:
show Form30.MSFlexGrid1(44,3)
show Form30.MSFlexGrid1(45,3)
select Form30.List1 100,000
echo 100,000:
show Form30.MSFlexGrid1(44,3)
show Form30.MSFlexGrid1(45,3)
click Form30.Command2
click Form31.Command2
echo -- standard rate 83.509571
type Form19.Text1 83.509571
click Form19.Command2
click Form19.Command6
click Form29.Command1
click Form30.Command1
show Form30.MSFlexGrid1(43,3)
echo computed again with the chosen item:
show Form30.MSFlexGrid1(44,3)
show Form30.MSFlexGrid1(45,3)
select Form30.List1 650,000
echo 650,000:
show Form30.MSFlexGrid1(44,3)
show Form30.MSFlexGrid1(45,3)
select Form30.List1 100,000
echo 100,000:
show Form30.MSFlexGrid1(44,3)
show Form30.MSFlexGrid1(45,3)
click Form30.Command2
click Form31.Command2
echo -- standard rate 133.557636
type Form19.Text1 133.557636
click Form19.Command2
click Form19.Command6
click Form29.Command1
click Form30.Command1
show Form30.MSFlexGrid1(43,3)
echo computed again with the chosen item:
show Form30.MSFlexGrid1(44,3)
show Form30.MSFlexGrid1(45,3)
select Form30.List1 650,000
echo 650,000:
show Form30.MSFlexGrid1(44,3)
show Form30.MSFlexGrid1(45,3)
select Form30.List1 100,000
echo 100,000:
show Form30.MSFlexGrid1(44,3)
show Form30.MSFlexGrid1(45,3)
click Form30.Command2
click Form31.Command2
echo -- standard rate 756.378
type Form19.Text1 756.378
click Form19.Command2
click Form19.Command6
click Form29.Command1
click Form30.Command1
show Form30.MSFlexGrid1(43,3)
echo computed again with the chosen item:
show Form30.MSFlexGrid1(44,3)
show Form30.MSFlexGrid1(45,3)
select Form30.List1 650,000
echo 650,000:
show Form30.MSFlexGrid1(44,3)
show Form30.MSFlexGrid1(45,3)
select Form30.List1 100,000
echo 100,000:
show Form30.MSFlexGrid1(44,3)
show Form30.MSFlexGrid1(45,3)
click Form30.Command2
click Form31.Command2
echo -- standard rate 888.128462
type Form19.Text1 888.128462
click Form19.Command2
click Form19.Command6
click Form29.Command1
click Form30.Command1
show Form30.MSFlexGrid1(43,3)
echo computed again with the chosen item:
show Form30.MSFlexGrid1(44,3)
show Form30.MSFlexGrid1(45,3)
select Form30.List1 650,000
echo 650,000:
show Form30.MSFlexGrid1(44,3)
show Form30.MSFlexGrid1(45,3)
select Form30.List1 100,000
echo 100,000:
show Form30.MSFlexGrid1(44,3)
show Form30.MSFlexGrid1(45,3)
click Form30.Command2
click Form31.Command2
echo -- standard rate 2469.134
type Form19.Text1 2469.134
click Form19.Command2
click Form19.Command6
click Form29.Command1
click Form30.Command1
show Form30.MSFlexGrid1(43,3)
echo computed again with the chosen item:
show Form30.MSFlexGrid1(44,3)
show Form30.MSFlexGrid1(45,3)
select Form30.List1 650,000
echo 650,000:
show Form30.MSFlexGrid1(44,3)
show Form30.MSFlexGrid1(45,3)
select Form30.List1 100,000
echo 100,000:
show Form30.MSFlexGrid1(44,3)
show Form30.MSFlexGrid1(45,3)
click Form30.Command2
click Form31.Command2
echo -- standard rate 300000000
type Form19.Text1 300000000
click Form19.Command2
click Form19.Command6
click Form29.Command1
click Form30.Command1
show Form30.MSFlexGrid1(43,3)
echo computed again with the chosen item:
show Form30.MSFlexGrid1(44,3)
show Form30.MSFlexGrid1(45,3)
select Form30.List1 650,000
echo 650,000:
show Form30.MSFlexGrid1(44,3)
show Form30.MSFlexGrid1(45,3)
select Form30.List1 100,000
echo 100,000:
show Form30.MSFlexGrid1(44,3)
show Form30.MSFlexGrid1(45,3)
click Form30.Command2
click Form31.Command2
show messages
