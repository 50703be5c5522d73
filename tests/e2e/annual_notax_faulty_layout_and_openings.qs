# How the no-tax annual statements treat faulty layouts and opening balances.
# - The layout file's line 1 has an empty code cell: it names no account, so line 1 is 0 (an empty code
#   would otherwise match every row never posted, and fail on its empty amount).
# - The layout file carries stray amounts in lines 44 and 45: the load leaves them out of the amount
#   column, and with no deduction chosen a computation leaves them empty, so they never belong to
#   another line 43.
# - An empty opening balance counts as 0; the opening balance of 受取手形 is "abc": the balance sheet
#   stops there with a message naming the account, rows 1 to 4 written and row 5 empty. Registered on
#   the registry screen (and not saved), the corrected opening counts at the next computation.
# - No data file changes.
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command3
click Form9.Command1
show Form10.MSFlexGrid1(1,0)
show Form10.MSFlexGrid1(44,2)
show Form10.MSFlexGrid1(45,2)
click Form10.Command1
show Form10.MSFlexGrid1(1,2)
show Form10.MSFlexGrid1(43,2)
expect Form10.MSFlexGrid1(44,2) 
expect Form10.MSFlexGrid1(45,2) 
click Form10.Command2
click Form11.Command1
show messages
show Form11.MSFlexGrid1
echo -- the opening balance registered on the registry screen, not saved
click Form11.Command2
click Form13.Command1
click Form4.Command2
select Form6.List2 140
type Form6.Text2 2,000
click Form6.Command3
click Form6.Command6
click Form13.Command3
click Form9.Command1
click Form10.Command1
click Form10.Command2
click Form11.Command1
show Form11.MSFlexGrid1(5,2)
show Form11.MSFlexGrid1(25,2)
show Form11.MSFlexGrid1(25,5)
show messages
