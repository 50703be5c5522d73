# What the monthly statements do where a press cannot give a figure.
# - A balance sheet pressed before its month's income statement says which statement to compute
#   first and writes nothing; the carriers of different months are kept apart.
# - An opening balance that is no number (受取手形 "abc") stops the balance sheet before any cell is
#   written, naming the account; corrected on the registry screen, it counts at the next press.
# - The statements menu's monthly button sets the carriers back to not computed and empties the
#   prompt with them.
# - Line 2's debit pass reads the date as a double: an entry dated 40000 on 710 does not count, one
#   dated -40000 does (7 yen). The balance sheet reads the same dates as whole 16-bit numbers: row 8
#   (170, the credit side of both) stops at 40000, rows 1 to 7 written, row 8 empty, the rest and the
#   right side as before. Openings of 1000.5 and 1,001.5 count as 1,000 and 1,002, whole yen as on
#   the annual sheet.
# - A date text of 1031.4 is October 31 to every pass that reads a whole number (720: line 3 in
#   October), and after October to line 2's debit pass, which compares the text as it is.
click Form1.Option2
click Form1.Command1
click Form18.Command1
click Form13.Command3
click Form9.Command2
click Form5.Command14
click Form12.Command2
expect Form12.MSFlexGrid1(1,2) 
expect Form12.MSFlexGrid1(24,5) 
expect Form12.MSFlexGrid1(25,5) 
echo -- January's income statement
click Form12.Command15
click Form5.Command1
show Form5.MSFlexGrid1(1,2)
show Form5.MSFlexGrid1(2,2)
show Form5.MSFlexGrid1(7,2)
show Form5.MSFlexGrid1(43,2)
show Form12.Label2
expect Form12.Label3 
show Form12.Label14
echo -- October and November: the entry dated 1031.4 on 710 and 720
click Form5.Command10
show Form5.MSFlexGrid1(2,2)
show Form5.MSFlexGrid1(3,2)
click Form5.Command11
show Form5.MSFlexGrid1(2,2)
show Form5.MSFlexGrid1(3,2)
click Form5.Command1
echo -- February is still not computed; January stops at the opening balance of 140
click Form5.Command14
click Form12.Command3
click Form12.Command2
expect Form12.MSFlexGrid1(1,2) 
expect Form12.MSFlexGrid1(1,5) 
echo -- the opening corrected on the registry screen; the menu's load resets the carriers and the prompt
click Form12.Command1
click Form13.Command1
click Form4.Command2
select Form6.List2 140
type Form6.Text2 0
click Form6.Command3
click Form6.Command6
click Form13.Command3
click Form9.Command2
click Form5.Command14
expect Form12.Label2 
expect Form12.Label14 
click Form12.Command2
expect Form12.MSFlexGrid1(1,2) 
echo -- January again: the balance sheet stops at row 8
click Form12.Command15
click Form5.Command1
click Form5.Command14
click Form12.Command2
show Form12.MSFlexGrid1
show messages
