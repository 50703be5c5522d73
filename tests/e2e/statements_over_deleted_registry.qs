# The statements over a registry file deleted behind the program take the chart that the program
# holds of it, as the registry screen shows it and its next save or the end writes it back: a free
# income-statement line named and saved (940 研修費), then the file deleted, shows as 940 研修費 on
# the annual income statement and its printout. Both editions.
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command1
click Form4.Command2
click Form6.Command1
select Form7.List1  940
type Form7.Text1 研修費
click Form7.Command1
click Form7.Command6
file remove data03sa.txt
show messages
click Form13.Command3
click Form9.Command1
show messages
show Form10.MSFlexGrid1(25)
click Form10.Command1
show Form10.MSFlexGrid1(25)
answer printer ok
click Form10.Command3
show printout
echo -- the registry screen shows the same, and the end writes the file back
click Form10.Command2
click Form11.Command2
click Form13.Command1
click Form4.Command2
click Form6.Command1
show Form7.MSFlexGrid1(25)
close Form7
show messages
show file data03sa.txt
echo -- the tax edition
restart
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command4
click Form22.Command2
click Form23.Command4
select Form24.List2 940
type Form24.Text1 研修費
select Form24.List1 課税
click Form24.Command1
click Form24.Command2
file remove data03sa2.txt
show messages
click Form19.Command6
click Form29.Command1
show messages
show Form30.MSFlexGrid1(25)
click Form30.Command1
show Form30.MSFlexGrid1(25)
